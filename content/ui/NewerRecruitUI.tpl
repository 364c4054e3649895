{
 "name": "NewerRecruitUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
    }
   ],
   "children": [
    {
     "name": "BlackBg",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      }
     ]
    },
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 640
      }
     ]
    },
    {
     "name": "DayLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 60,
       "height": 40,
       "fontSize": 22
      }
     ],
     "position": [
      -340,
      260,
      0
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      520,
      280,
      0
     ]
    }
   ]
  },
  {
   "name": "ShopItemContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 1000,
     "height": 460
    }
   ],
   "children": [
    {
     "name": "Grid",
     "position": [
      -330,
      0,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 330,
       "cellHeight": 460,
       "maxPerLine": 3,
       "hideInactive": true
      }
     ],
     "children": [
      {
       "name": "ShopItem1",
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 440
        }
       ],
       "children": [
        {
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 440
          }
         ]
        },
        {
         "name": "RwdItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "atlas": "UI1Atlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "position": [
            -35,
            35,
            0
           ],
           "active": false
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ],
           "position": [
            20,
            -35,
            0
           ]
          },
          {
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          },
          {
           "name": "ItemName",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 22
            }
           ],
           "position": [
            0,
            -70,
            0
           ]
          }
         ],
         "position": [
          0,
          60,
          0
         ]
        },
        {
         "name": "DiscountRate",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 50
          }
         ],
         "position": [
          100,
          180,
          0
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "OriginPrice",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 40
          }
         ],
         "position": [
          0,
          -60,
          0
         ],
         "children": [
          {
           "name": "PriceLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "DiscountPrice",
         "position": [
          0,
          -130,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 200,
           "height": 70
          }
         ],
         "children": [
          {
           "name": "Button",
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "Price",
             "components": [
              {
               "type": "UIWidget",
               "width": 160,
               "height": 50
              }
             ],
             "children": [
              {
               "name": "Label",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 40,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "BuyLimit",
         "position": [
          0,
          -190,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 240,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 220,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ShopItem2",
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 440
        }
       ],
       "children": [
        {
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 440
          }
         ]
        },
        {
         "name": "RwdItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "atlas": "UI1Atlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "position": [
            -35,
            35,
            0
           ],
           "active": false
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ],
           "position": [
            20,
            -35,
            0
           ]
          },
          {
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          },
          {
           "name": "ItemName",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 22
            }
           ],
           "position": [
            0,
            -70,
            0
           ]
          }
         ],
         "position": [
          0,
          60,
          0
         ]
        },
        {
         "name": "DiscountRate",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 50
          }
         ],
         "position": [
          100,
          180,
          0
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "OriginPrice",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 40
          }
         ],
         "position": [
          0,
          -60,
          0
         ],
         "children": [
          {
           "name": "PriceLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "DiscountPrice",
         "position": [
          0,
          -130,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 200,
           "height": 70
          }
         ],
         "children": [
          {
           "name": "Button",
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "Price",
             "components": [
              {
               "type": "UIWidget",
               "width": 160,
               "height": 50
              }
             ],
             "children": [
              {
               "name": "Label",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 40,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "BuyLimit",
         "position": [
          0,
          -190,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 240,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 220,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ShopItem3",
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 440
        }
       ],
       "children": [
        {
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 440
          }
         ]
        },
        {
         "name": "RwdItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "atlas": "UI1Atlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "position": [
            -35,
            35,
            0
           ],
           "active": false
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ],
           "position": [
            20,
            -35,
            0
           ]
          },
          {
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          },
          {
           "name": "ItemName",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 22
            }
           ],
           "position": [
            0,
            -70,
            0
           ]
          }
         ],
         "position": [
          0,
          60,
          0
         ]
        },
        {
         "name": "DiscountRate",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 50
          }
         ],
         "position": [
          100,
          180,
          0
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "OriginPrice",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 40
          }
         ],
         "position": [
          0,
          -60,
          0
         ],
         "children": [
          {
           "name": "PriceLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "DiscountPrice",
         "position": [
          0,
          -130,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 200,
           "height": 70
          }
         ],
         "children": [
          {
           "name": "Button",
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 64
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "Price",
             "components": [
              {
               "type": "UIWidget",
               "width": 160,
               "height": 50
              }
             ],
             "children": [
              {
               "name": "Label",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 120,
                 "height": 40,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "BuyLimit",
         "position": [
          0,
          -190,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 240,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 220,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
