{
 "name": "LotteryEggUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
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
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -850,
      480,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "fontSize": 22,
         "text": "Back"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "MechineContainer",
   "children": [
    {
     "name": "Mechine1",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Body",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "Machine"
        }
       ],
       "children": [
        {
         "name": "ButtonContainer",
         "position": [
          0,
          -250,
          0
         ],
         "children": [
          {
           "name": "OneTime",
           "position": [
            -140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 1"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "Free",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22,
                 "text": "Free"
                }
               ],
               "active": false
              }
             ]
            },
            {
             "name": "FreeBody",
             "position": [
              0,
              60,
              0
             ],
             "children": [
              {
               "name": "CounterLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 120,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "TenTime",
           "position": [
            140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 10"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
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
      },
      {
       "name": "NewButton",
       "position": [
        0,
        120,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryOpen",
           "length": 0.5
          }
         ]
        }
       ]
      },
      {
       "name": "BallContainer",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryBall",
           "length": 1.648
          }
         ]
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Mechine2",
     "position": [
      950,
      0,
      0
     ],
     "children": [
      {
       "name": "Body",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "Machine"
        }
       ],
       "children": [
        {
         "name": "ButtonContainer",
         "position": [
          0,
          -250,
          0
         ],
         "children": [
          {
           "name": "OneTime",
           "position": [
            -140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 1"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "Free",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22,
                 "text": "Free"
                }
               ],
               "active": false
              }
             ]
            },
            {
             "name": "FreeBody",
             "position": [
              0,
              60,
              0
             ],
             "children": [
              {
               "name": "CounterLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 120,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "TenTime",
           "position": [
            140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 10"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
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
      },
      {
       "name": "NewButton",
       "position": [
        0,
        120,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryOpen",
           "length": 0.5
          }
         ]
        }
       ]
      },
      {
       "name": "BallContainer",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryBall",
           "length": 1.648
          }
         ]
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Mechine3",
     "position": [
      1900,
      0,
      0
     ],
     "children": [
      {
       "name": "Body",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "Machine"
        }
       ],
       "children": [
        {
         "name": "ButtonContainer",
         "position": [
          0,
          -250,
          0
         ],
         "children": [
          {
           "name": "OneTime",
           "position": [
            -140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 1"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "Free",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22,
                 "text": "Free"
                }
               ],
               "active": false
              }
             ]
            },
            {
             "name": "FreeBody",
             "position": [
              0,
              60,
              0
             ],
             "children": [
              {
               "name": "CounterLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 120,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "TenTime",
           "position": [
            140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 10"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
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
      },
      {
       "name": "NewButton",
       "position": [
        0,
        120,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryOpen",
           "length": 0.5
          }
         ]
        }
       ]
      },
      {
       "name": "BallContainer",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryBall",
           "length": 1.648
          }
         ]
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Mechine4",
     "position": [
      2850,
      0,
      0
     ],
     "children": [
      {
       "name": "Body",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "Machine"
        }
       ],
       "children": [
        {
         "name": "ButtonContainer",
         "position": [
          0,
          -250,
          0
         ],
         "children": [
          {
           "name": "OneTime",
           "position": [
            -140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 1"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "Free",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
                 "height": 30,
                 "fontSize": 22,
                 "text": "Free"
                }
               ],
               "active": false
              }
             ]
            },
            {
             "name": "FreeBody",
             "position": [
              0,
              60,
              0
             ],
             "children": [
              {
               "name": "CounterLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 120,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "TenTime",
           "position": [
            140,
            0,
            0
           ],
           "children": [
            {
             "name": "Button",
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonYellow"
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
                 "width": 160,
                 "height": 40,
                 "fontSize": 26,
                 "text": "Draw 10"
                }
               ]
              }
             ]
            },
            {
             "name": "Desc",
             "position": [
              0,
              -60,
              0
             ],
             "children": [
              {
               "name": "CoinCost",
               "components": [
                {
                 "type": "UILabel",
                 "width": 100,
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
      },
      {
       "name": "NewButton",
       "position": [
        0,
        120,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryOpen",
           "length": 0.5
          }
         ]
        }
       ]
      },
      {
       "name": "BallContainer",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "Animation",
         "clips": [
          {
           "name": "LotteryBall",
           "length": 1.648
          }
         ]
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 700,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "active": false
      }
     ]
    }
   ]
  },
  {
   "name": "BottomContainer",
   "position": [
    0,
    -440,
    0
   ],
   "children": [
    {
     "name": "Buttons",
     "children": [
      {
       "name": "Button1",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        -330,
        0,
        0
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 40,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "Redpoint",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "Button2",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        -110,
        0,
        0
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 40,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "Redpoint",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "Button3",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        110,
        0,
        0
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 40,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "Redpoint",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "Button4",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        330,
        0,
        0
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 40,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "Redpoint",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ],
         "active": false
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "children": [
    {
     "name": "LotteryLineButton",
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 80,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -800,
      380,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 40,
         "fontSize": 24,
         "text": "Line"
        }
       ]
      }
     ]
    },
    {
     "name": "LotteryCoinShow",
     "position": [
      600,
      470,
      0
     ],
     "children": [
      {
       "name": "LotteryEggCoinNum",
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 24
        }
       ]
      },
      {
       "name": "PlusButton",
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        90,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "LotteryEggLimit",
     "position": [
      -600,
      200,
      0
     ],
     "children": [
      {
       "name": "Title",
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "Time",
       "position": [
        0,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "RareSprite",
       "position": [
        -80,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "Normal"
        }
       ]
      },
      {
       "name": "ItemName",
       "position": [
        40,
        -80,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "fontSize": 22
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
         "position": [
          -35,
          35,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "position": [
        0,
        -160,
        0
       ]
      },
      {
       "name": "DescButton",
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        120,
        0,
        0
       ]
      }
     ],
     "active": false
    },
    {
     "name": "RewardPreview",
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -800,
      260,
      0
     ]
    },
    {
     "name": "SwitchButton",
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -800,
      140,
      0
     ],
     "active": false
    },
    {
     "name": "LotteryShopButton",
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -800,
      20,
      0
     ]
    }
   ]
  }
 ]
}
