{
 "name": "MapUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  },
  {
   "type": "WorldMapView",
   "width": 1200,
   "height": 800
  }
 ],
 "children": [
  {
   "name": "Container",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
    }
   ],
   "children": [
    {
     "name": "_MapTexture",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 1200,
       "height": 800
      },
      {
       "type": "UICollider"
      },
      {
       "type": "WorldMapClickArea"
      }
     ]
    },
    {
     "name": "_MapIcons",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 800
      }
     ]
    },
    {
     "name": "UpContainer",
     "position": [
      0,
      480,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "fontSize": 32,
         "width": 400,
         "height": 50
        }
       ]
      },
      {
       "name": "CloseButton",
       "position": [
        880,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "Common_CloseButton"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      }
     ]
    },
    {
     "name": "TopContainer",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1200,
       "height": 800
      }
     ],
     "children": [
      {
       "name": "PetAreaContainer",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 700,
         "height": 420
        }
       ],
       "children": [
        {
         "name": "BlurButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1920,
           "height": 1080
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        },
        {
         "name": "AreaSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 680,
           "height": 400
          }
         ]
        },
        {
         "name": "PetPosContainer",
         "components": [
          {
           "type": "UIWidget",
           "width": 640,
           "height": 300
          }
         ],
         "children": [
          {
           "name": "Pet1Sprite",
           "position": [
            -240,
            60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet2Sprite",
           "position": [
            -120,
            60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet3Sprite",
           "position": [
            0,
            60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet4Sprite",
           "position": [
            120,
            60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet5Sprite",
           "position": [
            240,
            60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet6Sprite",
           "position": [
            -240,
            -60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet7Sprite",
           "position": [
            -120,
            -60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet8Sprite",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet9Sprite",
           "position": [
            120,
            -60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          },
          {
           "name": "Pet10Sprite",
           "position": [
            240,
            -60,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 64,
             "height": 64
            }
           ]
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          300,
          170,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60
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
           "name": "PetRatioSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "spriteName": "Map_PetRateIcon0"
            }
           ]
          }
         ]
        },
        {
         "name": "PetCollectInfoContainer",
         "active": false,
         "position": [
          300,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 200
          }
         ],
         "children": [
          {
           "name": "InfoLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 18,
             "width": 280,
             "height": 180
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
     "name": "DownContainer",
     "position": [
      0,
      -480,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 120
      }
     ],
     "children": [
      {
       "name": "WorldButton",
       "position": [
        -860,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 80,
         "spriteName": "Map_WorldButton"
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
         "components": [
          {
           "type": "UILabel",
           "text": "World",
           "fontSize": 20,
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ZoomInButton",
       "position": [
        200,
        0,
        0
       ],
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
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "+",
           "fontSize": 30,
           "width": 40,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ZoomOutButton",
       "position": [
        300,
        0,
        0
       ],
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
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "-",
           "fontSize": 30,
           "width": 40,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "DescIconContainer",
       "position": [
        -350,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 900,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "DescIconScrollView",
         "components": [
          {
           "type": "UIPanel",
           "depth": 31
          },
          {
           "type": "UIScrollView",
           "movement": "Horizontal"
          }
         ],
         "children": [
          {
           "name": "Grid",
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Horizontal",
             "cellWidth": 110,
             "cellHeight": 100,
             "sorting": "Alphabetic",
             "hideInactive": true
            }
           ],
           "children": [
            {
             "name": "1001",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag1"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1002",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag2"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1003",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag3"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1004",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag4"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1005",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag5"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1006",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag6"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1007",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag7"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1008",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag8"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1009",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag9"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1010",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag10"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1011",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag11"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1012",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag12"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1013",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag13"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "1014",
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60,
               "spriteName": "Map_BuildingTag14"
              }
             ],
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 16,
                 "width": 100,
                 "height": 24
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
    },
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
       "name": "RightContainer",
       "position": [
        640,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 600,
         "height": 860
        }
       ],
       "children": [
        {
         "name": "UISrollView",
         "position": [
          0,
          60,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 32
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "UIGrid",
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Vertical",
             "cellWidth": 300,
             "cellHeight": 120,
             "sorting": "Alphabetic",
             "hideInactive": true
            }
           ],
           "children": [
            {
             "name": "MapCollectPetItem",
             "components": [
              {
               "type": "UISprite",
               "width": 300,
               "height": 110,
               "spriteName": "Map_CollectItemBg"
              }
             ],
             "children": [
              {
               "name": "RwdItemWidget",
               "position": [
                -100,
                0,
                0
               ],
               "components": [
                {
                 "type": "UIWidget",
                 "width": 90,
                 "height": 90
                }
               ],
               "children": [
                {
                 "name": "Bg",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 90,
                   "height": 90,
                   "spriteName": "JLJM_Icon_Bg3"
                  }
                 ]
                },
                {
                 "name": "Icon",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "CountLabel",
                 "position": [
                  20,
                  -30,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 16,
                   "width": 60,
                   "height": 20
                  }
                 ]
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                20,
                30,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 20,
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "AttrSprite1",
               "position": [
                0,
                -10,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 36,
                 "height": 36
                }
               ],
               "children": [
                {
                 "name": "AttrLabel",
                 "position": [
                  0,
                  -24,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 14,
                   "width": 60,
                   "height": 20
                  }
                 ]
                }
               ]
              },
              {
               "name": "AttrSprite2",
               "position": [
                50,
                -10,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 36,
                 "height": 36
                }
               ],
               "children": [
                {
                 "name": "AttrLabel",
                 "position": [
                  0,
                  -24,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "fontSize": 14,
                   "width": 60,
                   "height": 20
                  }
                 ]
                }
               ]
              },
              {
               "name": "Quality",
               "position": [
                -130,
                40,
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
               "name": "GoButton",
               "position": [
                110,
                -25,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 70,
                 "height": 40,
                 "spriteName": "Map_GoButton"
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
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "Go",
                   "fontSize": 18,
                   "width": 60,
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
         "name": "Bottom",
         "position": [
          0,
          -380,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 600,
           "height": 120
          }
         ],
         "children": [
          {
           "name": "RewardLabel",
           "position": [
            -150,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0/0",
             "fontSize": 22,
             "width": 120,
             "height": 30
            }
           ]
          },
          {
           "name": "RewardButton",
           "position": [
            120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 70,
             "spriteName": "Map_RewardButton"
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
             "components": [
              {
               "type": "UILabel",
               "text": "Reward",
               "fontSize": 20,
               "width": 120,
               "height": 30
              }
             ]
            },
            {
             "name": "Redpoint",
             "active": false,
             "position": [
              70,
              28,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 24,
               "spriteName": "Common_Redpoint"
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
 ]
}
