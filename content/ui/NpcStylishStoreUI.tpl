{
 "name": "NpcStylishStoreUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Back",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "StylishContainer",
   "children": [
    {
     "name": "StylishTypeScrollView",
     "position": [
      -800,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        180,
        800
       ],
       "depth": 1
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        0,
        340,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "sorting": "Alphabetic",
         "cellWidth": 160,
         "cellHeight": 100
        }
       ],
       "children": [
        {
         "name": "1HatWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Hats",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ]
          }
         ]
        },
        {
         "name": "2BodyWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Tops",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ]
          }
         ]
        },
        {
         "name": "3ShortsWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Trousers",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ]
          }
         ]
        },
        {
         "name": "4BagWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Bags",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ]
          }
         ]
        },
        {
         "name": "5ShoeWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Shoes",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ]
          }
         ]
        },
        {
         "name": "6SocksWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Socks",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ]
          }
         ]
        },
        {
         "name": "7AccessoryWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 90,
           "atlas": "CommonAtlas",
           "spriteName": "TabOff"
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
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Accessories",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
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
     "name": "StylishItemScrollView",
     "position": [
      -264,
      -161,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        680,
        760
       ],
       "clipOffset": [
        0,
        158
       ],
       "depth": 2
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        -220,
        400,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "cellWidth": 220,
         "cellHeight": 260,
         "maxPerLine": 3
        }
       ]
      },
      {
       "name": "StylishItemWidget",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 210,
         "height": 250,
         "atlas": "CommonAtlas",
         "spriteName": "ItemBg"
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
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 210,
           "height": 250,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ]
        },
        {
         "name": "IconSprite",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120
          }
         ]
        },
        {
         "name": "ItemNameLabel",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 190,
           "height": 30
          }
         ]
        },
        {
         "name": "ItemDescLabel",
         "position": [
          0,
          -80,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 190,
           "height": 40
          }
         ]
        },
        {
         "name": "CostContainer",
         "position": [
          0,
          -110,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "DiamondSprite",
           "position": [
            -40,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "CostLabel",
           "position": [
            20,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "HadBuyContainer",
         "position": [
          0,
          -110,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Owned",
             "width": 100,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "LockContainer",
         "position": [
          0,
          -110,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "NewLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 30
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
  },
  {
   "name": "ShowAvatarContainer",
   "position": [
    540,
    40,
    0
   ],
   "children": [
    {
     "name": "AvatarTexture",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 420,
       "height": 640
      }
     ]
    },
    {
     "name": "LeftRotateButton",
     "position": [
      -180,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "<",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "RightRotateButton",
     "position": [
      180,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": ">",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "BuyButton",
   "position": [
    520,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "depth": 1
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
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Buy",
       "width": 140,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
