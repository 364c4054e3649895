{
 "name": "ArenaRuleInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 80
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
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
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 0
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
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 760,
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      340,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Arena rules"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      510,
      340,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose"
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
   "name": "DetailContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 62,
       "clipping": "SoftClip",
       "clipCenter": [
        0,
        0
       ],
       "clipSize": [
        1000,
        640
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Table",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "001",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "prohibitAttrWidget0",
           "position": [
            0,
            260,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Sunday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 65,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
           "name": "prohibitAttrWidget1",
           "position": [
            0,
            180,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Monday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 66,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
           "name": "prohibitAttrWidget2",
           "position": [
            0,
            100,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Tuesday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 67,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
           "name": "prohibitAttrWidget3",
           "position": [
            0,
            20,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Wednesday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 68,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
           "name": "prohibitAttrWidget4",
           "position": [
            0,
            -60,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Thursday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 69,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
           "name": "prohibitAttrWidget5",
           "position": [
            0,
            -140,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Friday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 70,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
           "name": "prohibitAttrWidget6",
           "position": [
            0,
            -220,
            0
           ],
           "children": [
            {
             "name": "DayLabel",
             "position": [
              -420,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "depth": 64,
               "text": "Saturday"
              }
             ]
            },
            {
             "name": "PetAttrGrid",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "AttrScrollView",
               "position": [
                170.4,
                1.1,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 71,
                 "clipping": "SoftClip",
                 "clipCenter": [
                  0,
                  0
                 ],
                 "clipSize": [
                  640,
                  70
                 ]
                },
                {
                 "type": "UIScrollView",
                 "movement": "Horizontal"
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellHeight": 70,
                   "cellWidth": 90,
                   "sorting": "None"
                  }
                 ]
                },
                {
                 "name": "petAttrItem",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIWidget",
                   "width": 80,
                   "height": 40,
                   "depth": 66
                  }
                 ],
                 "children": [
                  {
                   "name": "PetAttrSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 40,
                     "height": 40,
                     "depth": 67,
                     "atlas": "CommonAtlas",
                     "spriteName": "Attr_1"
                    }
                   ],
                   "children": [
                    {
                     "name": "PetAttrLabel",
                     "position": [
                      40,
                      0,
                      0
                     ],
                     "components": [
                      {
                       "type": "UILabel",
                       "width": 60,
                       "height": 30,
                       "depth": 68,
                       "text": ""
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
       ]
      }
     ]
    }
   ]
  }
 ]
}
